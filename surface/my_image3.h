#pragma once

#include "my_image2.h"
#include "view3d.h"

namespace quarvel {

// The plotting surface carrying a 3-D view (TView3D), set to its default by the
// constructor. Nothing of the 3-D state touches the 2-D mapping.
class TMyImage3 : public TMyImage2, public TView3D {
    Q_OBJECT

public:
    explicit TMyImage3(QWidget* parent = nullptr, QSize size = QSize());
};

} // namespace quarvel
