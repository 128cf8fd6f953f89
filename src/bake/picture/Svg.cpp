/*
 * Renders SVG markup with librsvg and cairo straight into an image's own memory, then reorders the
 * channels. The reordering waits for Draw to return, because by then the cairo objects that write
 * to the pixels are released. Errors reported by librsvg become exceptions through Throw.
 */
#include "bake/picture/Svg.h"

#include <bit>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace velmora::bake {

namespace {

template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { Release(handle); })>;

[[noreturn]] void Throw(GError* error) {
    // The exception copies the message before `owned` frees it, and a null error gets the general
    // text.
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(owned ? owned->message : "cannot be rendered");
}

void Draw(const std::string& markup, const RsvgRectangle& viewport, Image& image) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error));
    if (!document) Throw(error);

    const auto size = image.Size();
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        &image.Pixels().front().r, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * Pixel::length()));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) Throw(error);
}

}  // namespace

Image RenderSvg(const std::string& markup, glm::ivec2 canvas, PixelBox window) {
    // Shifting the whole canvas by -window.min puts the window's corner at the image's origin.
    const glm::dvec4 viewport(-window.min, canvas);
    Image image(window.Size());
    Draw(markup, {viewport.x, viewport.y, viewport.z, viewport.w}, image);
    for (auto& pixel : image.Pixels()) {
        // Cairo keeps alpha in the top byte of a native 32-bit word, so 0x80402010 becomes the
        // pixel (0x40, 0x20, 0x10, 0x80).
        const auto argb = std::bit_cast<uint32_t>(pixel);
        pixel = Pixel(argb >> 16, argb >> 8, argb, argb >> 24);
    }
    return image;
}

}  // namespace velmora::bake
