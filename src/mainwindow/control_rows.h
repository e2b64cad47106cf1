/*
 * Describes the window's controls as compile-time data. Each control class has a struct of
 * settings with defaults, and a ControlRow holds exactly one of them, so a plain array can mix
 * classes. A Region is a view of such an array that owns nothing, so the array must outlive it.
 * Behaviour is attached through pointers to WinHoofd methods. Rows name their fields in designated
 * initialisers, which C++ accepts only in the order of declaration, so moving a field in a struct
 * breaks the rows that use it.
 */
#pragma once

#include "mainwindow/colours.h"
#include "mainwindow/win_hoofd.h"

#include <array>
#include <span>
#include <variant>

// One row describes one control; what it leaves out has the default of its class, given here.
// `number` is the order of creation, and `at` reads
// {name, parent, {left, top, width, height}, tab index, page}.
namespace vek {

// Goes in the parent place of `at` for a control that lies on the window itself, as
// RoundRectangle1 and CanvasNederlands do in the connection bar.
constexpr std::string_view onWindow;

// A field left out of a designated initialiser keeps the default given here, so `hidden` is still
// enabled and `disabled` is still visible.
struct InitialState {
    bool enabled = true;
    bool visible = true;
};

constexpr InitialState disabled{.enabled = false};
constexpr InitialState hidden{.visible = false};
constexpr InitialState disabledAndHidden{.enabled = false, .visible = false};

// The control comes first and the event's own arguments after it: Handler<Slider, int, int> points
// to a method void (Slider&, int, int). A row that names no handler holds a null pointer, which
// must not be called.
template <class Control, class... Args>
using Handler = void (WinHoofd::*)(Control&, Args...);

// Differs from Handler<Control, int, int> in its bool result, so a void method can't be given
// here.
template <class Control>
using MouseButtonHandler = bool (WinHoofd::*)(Control&, int, int);

struct PushButtonRow {
    // Has no default: a row that leaves it out still compiles and gets 0, so give each row its
    // number.
    int number;
    Placement at;
    InitialState state{};
    const char* text = "";
    TextStyle style{};
    bool isDefault = false; // Return presses it while it has the focus
    Handler<PushButton> action{};
    MouseButtonHandler<PushButton> mouseDown{};
    MouseButtonHandler<PushButton> mouseUp{};
    Handler<PushButton> outOfReach{};
};

struct BevelButtonRow {
    int number;
    Placement at;
    InitialState state{};
    const char* text = "";
    TextStyle style{};
    // Red unless the row says otherwise: PbAfritWijzigBewarenRood relies on it, while
    // PbAfritWijzigBewarenGroen sets its own colour.
    QRgb background = qRgb(255, 98, 98);
    Handler<BevelButton> action{};
};

struct CheckBoxRow {
    int number;
    Placement at;
    InitialState state{};
    const char* text = "";
    TextStyle style{};
    bool value = false;
    Handler<CheckBox> action{};
    Handler<CheckBox> open{};
};

struct LabelRow {
    int number;
    Placement at;
    InitialState state{};
    const char* text = "";
    TextStyle style{};
    Qt::AlignmentFlag align = Qt::AlignLeft;
    bool multiline = false;
    bool transparent = true;
    Handler<Label> open{};
};

struct TextFieldRow {
    int number;
    Placement at;
    InitialState state{};
    const char* text = "";
    TextStyle style{};
    Qt::AlignmentFlag align = Qt::AlignHCenter;
    // A field is for show unless its row says `.readOnly = false`.
    bool readOnly = true;
    QRgb background = colour::white;
    Handler<TextField> textChange{};
    Handler<TextField> selChange{};
};

struct SliderRow {
    int number;
    Placement at;
    InitialState state{};
    int minimum = 0;
    int maximum = 127;
    int value = 0;
    int pageStep = 20;
    bool ticks = true;
    Handler<Slider> valueChanged{};
    Handler<Slider, int, int> mouseMove{};
    Handler<Slider> open{};
};

struct PopupMenuRow {
    int number;
    Placement at;
    InitialState state{};
    Handler<PopupMenu> change{};
    Handler<PopupMenu> open{};
};

struct ListboxRow {
    int number;
    Placement at;
    InitialState state{};
    // A row's own style replaces this one as a whole and isn't merged with it: `.style = {.size =
    // 11}` would take `bold` from TextStyle and not the false given here.
    TextStyle style{.bold = false};
    Handler<Listbox> open{};
};

struct ProgressBarRow {
    int number;
    Placement at;
    InitialState state{};
    // ProgressBarAfritten gives no maximum, so its scale ends at lastExit.
    int maximum = lastExit;
};

struct TabPanelRow {
    int number;
    Placement at;
    InitialState state{};
    // Places that a row doesn't fill are null: with two titles given, the last two pointers are
    // null.
    std::array<const char*, 4> pages{};
    TextStyle style{.bold = false};
};

struct CanvasRow {
    int number;
    Placement at;
    InitialState state{};
    bool acceptsFocus = true;
    // A method of Pictures and not an image: its address is a constant, so the row can be
    // constexpr, and the picture is fetched only when the method is called.
    QImage (Pictures::*backdrop)(){};
    const char* accessibleName = "";
    MouseButtonHandler<Canvas> mouseDown{};
    Handler<Canvas, QPainter&, Canvas::Areas> paint{};
    Handler<Canvas> open{};
};

struct RectangleRow {
    int number;
    Placement at;
    InitialState state{};
    QRgb fill = qRgb(153, 153, 153);
    // Both edges have the colour of the fill, so a row that changes only `fill` gets a grey edge
    // around it.
    QRgb topLeftEdge = qRgb(153, 153, 153);
    QRgb bottomRightEdge = qRgb(153, 153, 153);
};

struct RoundRectangleRow {
    int number;
    Placement at;
    InitialState state{};
    QRgb fill = colour::groupBox;
    QRgb border = qRgb(204, 204, 204);
    int cornerOval = 16;
    MouseButtonHandler<RoundRectangle> mouseDown{};
};

struct OvalRow {
    int number;
    Placement at;
    InitialState state{};
    QRgb fill = led::grey;
};

// Placed by its ends; it needs no box.
struct LineRow {
    int number;
    Placement at;
    InitialState state{};
    QLine ends;
    int lineWidth = 3;
    QRgb lineColour = colour::black;
};

struct TimerRow {
    int number;
    // A view that owns no text, so it must be given a literal or other text that lasts as long as
    // the row. The same holds for SerialRow.
    std::string_view name;
    Timer::Mode mode = Timer::Mode::Repeating;
    Milliseconds period{500};
    Handler<Timer> action{};
};

struct SerialRow {
    int number;
    std::string_view name;
    int baud = 19200;
    Handler<Serial> error{};
    Handler<Serial> dataAvailable{};
};

using ControlRow = std::variant<PushButtonRow, BevelButtonRow, CheckBoxRow, LabelRow, TextFieldRow, SliderRow,
                                PopupMenuRow, ListboxRow, ProgressBarRow, TabPanelRow, CanvasRow,
                                RectangleRow, RoundRectangleRow, OvalRow, LineRow, TimerRow, SerialRow>;

using Region = std::span<const ControlRow>;

} // namespace vek
