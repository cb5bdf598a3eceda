#include "my_image3.h"

namespace quarvel {

TMyImage3::TMyImage3(QWidget* parent, QSize size)
    : TMyImage2(parent, size)
{
    Init3D();
}

} // namespace quarvel
