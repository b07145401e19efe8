/*
 * Computes new positions and sizes for the window's controls from its outer size, without touching
 * a widget. ComputeLayout() fills the horizontal and vertical halves independently, and
 * PlaceChanges() flattens whichever halves are present into a list of control name, side and
 * value.
 */
#include "ui/window/layout.h"

namespace velkor {
namespace {

// Each step that takes the value of another control takes the value an earlier step placed.
HorizontalLayout LayOutHorizontally(float w) {
    HorizontalLayout h;
    h.conectarLeft = w - 1700.0f;
    h.desconectarLeft = h.conectarLeft;
    h.enviarLeft = h.conectarLeft;
    h.webBrowserWidth = h.conectarLeft - 250.0f;
    h.tbWidth = h.webBrowserWidth - 400.0f;
    h.estadoWidth = w - 150.0f;
    h.frame1Left = h.conectarLeft - 100.0f;
    h.frame2Left = h.frame1Left;
    h.frame3Left = h.frame1Left;
    h.frame4Left = h.frame1Left;
    h.irAFinLeft = h.frame3Left;
    return h;
}

VerticalLayout LayOutVertically(float height) {
    // Works upwards from the bottom: a height of 8000 puts the status line at 7220, the input line
    // at 6770 and gives the chat view a height of 6570.
    VerticalLayout v;
    v.estadoTop = height - 780.0f;
    v.label1Top = v.estadoTop - 350.0f;
    v.tbTop = v.estadoTop - 450.0f;
    v.enviarTop = v.tbTop;
    v.webBrowserHeight = v.tbTop - 200.0f;
    return v;
}

} // namespace

WindowLayout ComputeLayout(float outerWidth, float outerHeight) {
    WindowLayout layout;
    // The comparison is strict: at exactly the minimum the half stays empty, and PlaceChanges()
    // then lists nothing for it.
    if (outerWidth > kMinimumLaidOutWidth) {
        layout.horizontal = LayOutHorizontally(outerWidth);
    }
    // The vertical half runs whether or not the horizontal half did.
    if (outerHeight > kMinimumLaidOutHeight) {
        layout.vertical = LayOutVertically(outerHeight);
    }
    return layout;
}

std::vector<PlaceChange> PlaceChanges(const WindowLayout& layout) {
    std::vector<PlaceChange> changes;
    if (layout.horizontal) {
        const HorizontalLayout& h = *layout.horizontal;
        // The names must match the control table's. Controls inside a frame need no entry, as
        // their places are relative to the frame and move with it.
        changes.insert(changes.end(), {
                                          {"BConectar", PlaceSide::Left, h.conectarLeft},
                                          {"BDDesconectar", PlaceSide::Left, h.desconectarLeft},
                                          {"BEnviar", PlaceSide::Left, h.enviarLeft},
                                          {"WebBrowser1", PlaceSide::Width, h.webBrowserWidth},
                                          {"tb", PlaceSide::Width, h.tbWidth},
                                          {"LEstado", PlaceSide::Width, h.estadoWidth},
                                          {"Frame1", PlaceSide::Left, h.frame1Left},
                                          {"Frame2", PlaceSide::Left, h.frame2Left},
                                          {"Frame3", PlaceSide::Left, h.frame3Left},
                                          {"Frame4", PlaceSide::Left, h.frame4Left},
                                          {"CBIrAFin", PlaceSide::Left, h.irAFinLeft},
                                      });
    }
    if (layout.vertical) {
        const VerticalLayout& v = *layout.vertical;
        // Some controls appear in both halves with different sides, such as LEstado with Width
        // above and Top here, so one control can have two entries.
        changes.insert(changes.end(), {
                                          {"LEstado", PlaceSide::Top, v.estadoTop},
                                          {"Label1", PlaceSide::Top, v.label1Top},
                                          {"tb", PlaceSide::Top, v.tbTop},
                                          {"BEnviar", PlaceSide::Top, v.enviarTop},
                                          {"WebBrowser1", PlaceSide::Height, v.webBrowserHeight},
                                      });
    }
    return changes;
}

} // namespace velkor
