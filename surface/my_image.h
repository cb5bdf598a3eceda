#pragma once

#include "my_image3.h"

namespace quarvel {

// The class the window creates for the board.
class TMyImage : public TMyImage3 {
    Q_OBJECT

public:
    using TMyImage3::TMyImage3;
};

} // namespace quarvel
