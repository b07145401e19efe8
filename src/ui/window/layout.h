// The window's layout as a pure computation: the outer size in twips (frame and title bar
// included) in, the places and sizes that follow it out, in twips and single precision.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace velkor {

// The halves run only above these outer sizes, in twips.
inline constexpr float kMinimumLaidOutWidth = 2000.0f;
inline constexpr float kMinimumLaidOutHeight = 1500.0f;

// Applied only when the outer width is above 2000 twips.
struct HorizontalLayout {
    float conectarLeft = 0;
    float desconectarLeft = 0;
    float enviarLeft = 0;
    float webBrowserWidth = 0;
    float tbWidth = 0; // negative for outer widths below 2350; the window shows no width then
    float estadoWidth = 0;
    float frame1Left = 0;
    float frame2Left = 0;
    float frame3Left = 0;
    float frame4Left = 0;
    float irAFinLeft = 0;
};

// Applied only when the outer height is above 1500 twips.
struct VerticalLayout {
    float estadoTop = 0;
    float label1Top = 0;
    float tbTop = 0;
    float enviarTop = 0;
    float webBrowserHeight = 0;
};

struct WindowLayout {
    std::optional<HorizontalLayout> horizontal; // nullopt: those controls stay where they are
    std::optional<VerticalLayout> vertical;
};

WindowLayout ComputeLayout(float outerWidth, float outerHeight);

// One side of a control's place that the layout sets, by the control's name.
enum class PlaceSide { Left, Top, Width, Height };
struct PlaceChange {
    std::string_view control;
    PlaceSide side;
    float twips;
};

// What the halves that run change, control by control; every other side stays as it was.
std::vector<PlaceChange> PlaceChanges(const WindowLayout& layout);

} // namespace velkor
