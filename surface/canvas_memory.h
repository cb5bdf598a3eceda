#pragma once

#include <QImage>
#include <QSize>

namespace quarvel {

// A canvas image (RGB32) of `size`, on memory that the kernel is asked to back with huge
// pages. A vertical stroke writes one pixel row per 4 KB page of a full-screen canvas, so
// with ordinary pages nearly every row of it misses the address translation cache; with
// 2 MB pages the whole canvas needs a handful of entries. Where huge pages are not to be
// had the memory is ordinary and everything works the same, only slower.
QImage NewCanvasImage(QSize size);

} // namespace quarvel
