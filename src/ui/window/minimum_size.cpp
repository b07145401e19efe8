#include "ui/window/minimum_size.h"

#include "ui/window/layout.h"

#include <cmath>

namespace velkor {
namespace {

constexpr float kTwipsPerPixel = 15.0f;

int Pixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

struct TwipsPlace {
    const char* name;
    float left, top, width, height;
};

// The window's own controls at their places from the control table, before any layout.
constexpr TwipsPlace kStartPlaces[] = {
    {"WebBrowser1", 75, 120, 8685, 6315},    {"BConectar", 8955, 75, 1236, 288},
    {"BDDesconectar", 8952, 405, 1236, 288}, {"Frame1", 8868, 720, 1695, 552},
    {"Frame2", 8868, 1308, 1695, 552},       {"Frame3", 8868, 2016, 1770, 3360},
    {"Frame4", 8895, 5835, 1770, 675},       {"CBIrAFin", 8865, 5490, 1830, 240},
    {"Label1", 60, 6615, 480, 180},          {"tb", 600, 6552, 8070, 300},
    {"BEnviar", 9036, 6564, 1236, 324},      {"LEstado", 30, 6960, 10170, 270},
};

void Apply(const HorizontalLayout& h, const VerticalLayout& v, TwipsPlace& place) {
    const std::string name = place.name;
    const auto set = [&name](const char* control, float& field, float value) {
        if (name == control) {
            field = value;
        }
    };
    set("BConectar", place.left, h.conectarLeft);
    set("BDDesconectar", place.left, h.desconectarLeft);
    set("BEnviar", place.left, h.enviarLeft);
    set("WebBrowser1", place.width, h.webBrowserWidth);
    set("tb", place.width, h.tbWidth);
    set("LEstado", place.width, h.estadoWidth);
    set("Frame1", place.left, h.frame1Left);
    set("Frame2", place.left, h.frame2Left);
    set("Frame3", place.left, h.frame3Left);
    set("Frame4", place.left, h.frame4Left);
    set("CBIrAFin", place.left, h.irAFinLeft);
    set("LEstado", place.top, v.estadoTop);
    set("Label1", place.top, v.label1Top);
    set("tb", place.top, v.tbTop);
    set("BEnviar", place.top, v.enviarTop);
    set("WebBrowser1", place.height, v.webBrowserHeight);
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

} // namespace

std::vector<PlacedControl> PlaceWindowControls(int outerWidth, int outerHeight) {
    const WindowLayout layout = ComputeLayout(static_cast<float>(outerWidth) * kTwipsPerPixel,
                                              static_cast<float>(outerHeight) * kTwipsPerPixel);
    if (!layout.horizontal || !layout.vertical) {
        return {};
    }
    std::vector<PlacedControl> placed;
    for (TwipsPlace place : kStartPlaces) {
        Apply(*layout.horizontal, *layout.vertical, place);
        placed.push_back(
            {place.name,
             {Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height)}});
    }
    return placed;
}

std::string LayoutFault(int outerWidth, int outerHeight) {
    const std::vector<PlacedControl> placed = PlaceWindowControls(outerWidth, outerHeight);
    if (placed.empty()) {
        return "a layout half does not run";
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].box.width < 1 || placed[i].box.height < 1) {
            return placed[i].name + " has no size";
        }
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (Overlap(placed[i].box, placed[j].box)) {
                return placed[i].name + " overlaps " + placed[j].name;
            }
        }
    }
    return {};
}

PixelSize MinimumOuterSize() {
    // Heights first, at a width that is surely wide enough; then widths at that height. Every
    // laid-out place grows with the size, so the first size without a fault is the smallest.
    constexpr int kWide = 4000;
    constexpr int kLimit = 4000;
    PixelSize size;
    for (size.height = 1; size.height < kLimit && !LayoutFault(kWide, size.height).empty();
         ++size.height) {
    }
    for (size.width = 1; size.width < kLimit && !LayoutFault(size.width, size.height).empty();
         ++size.width) {
    }
    return size;
}

} // namespace velkor
