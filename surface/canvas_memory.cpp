#include "canvas_memory.h"

#include <cstdlib>

#include <sys/mman.h>

namespace quarvel {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

void FreeCanvas(void* memory)
{
    std::free(memory);
}

} // namespace

QImage NewCanvasImage(QSize size)
{
    if (size.isEmpty()) return {};
    const qsizetype stride = static_cast<qsizetype>(size.width()) * 4;
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(size.height());
    if (bytes < kHugePage) return QImage(size, QImage::Format_RGB32); // a whole huge page would be wasted
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory) return QImage(size, QImage::Format_RGB32);
#ifdef MADV_HUGEPAGE
    madvise(memory, rounded, MADV_HUGEPAGE); // advice only: a refusal leaves ordinary pages
#endif
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), stride, QImage::Format_RGB32,
        FreeCanvas, memory);
}

} // namespace quarvel
