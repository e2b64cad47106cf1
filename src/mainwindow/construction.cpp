// Turns rows into controls. Handlers are bound last, so that none runs for an initial value.
#include "mainwindow/regions/regions.h"

#include <map>
#include <utility>
#include <vector>

namespace vek {
namespace {

// Both ends count: {31, 60} builds the thirty rows 31 to 60. The steps below join up from 1 to
// 189, so a row numbered 190 would be collected by CreateControls but not built until a step
// reaches it.
struct Step {
    int first;
    int last;
};

// By creation number. A parent has a lower number than its children.
constexpr Step constructionSteps[] = {{1, 30},    {31, 60},   {61, 90},  {91, 120},
                                      {121, 150}, {151, 180}, {181, 189}};

// A visitor with one call operator for each kind of row: it makes the control, hands it to the
// window, gives it the row's values and binds the handlers that the row names. One Builder serves
// all rows, since backdrops_ gathers entries along the way. A new row type in ControlRow needs an
// operator here, or std::visit won't compile.
class Builder {
public:
    explicit Builder(WinHoofd& window) : window_(window) {}

    // The pictures are read meanwhile, so they are given last.
    void giveBackdrops() {
        for (const auto& [canvas, picture] : backdrops_) {
            canvas->setBackdrop((window_.pictures.*picture)());
        }
    }

    void operator()(const PushButtonRow& row) {
        auto& button = place(new PushButton(row.style), row);
        button.setCaption(row.text);
        button.setAutoDefault(row.isDefault);
        bind(button.action, button, row.action);
        bind(button.mouseUp, button, row.mouseUp);
        bind(button.mouseDown, button, row.mouseDown);
        bind(button.outOfReach, button, row.outOfReach);
    }

    void operator()(const BevelButtonRow& row) {
        auto& button = place(new BevelButton(row.style), row);
        button.setCaption(row.text);
        button.setBackColor(row.background);
        bind(button.action, button, row.action);
    }

    void operator()(const CheckBoxRow& row) {
        auto& box = place(new CheckBox(row.style), row);
        box.setCaption(row.text);
        box.setValue(row.value);
        bind(box.action, box, row.action);
        bindOpen(box, row.open);
    }

    void operator()(const LabelRow& row) {
        auto& label = place(new Label(row.style), row);
        label.setAlignment(row.align | (row.multiline ? Qt::AlignTop : Qt::AlignVCenter));
        label.setWordWrap(row.multiline);
        label.setAutoFillBackground(!row.transparent);
        label.setCaption(row.text);
        bindOpen(label, row.open);
    }

    void operator()(const TextFieldRow& row) {
        auto& field = place(new TextField(row.style), row);
        field.setAlignment(row.align | Qt::AlignVCenter);
        field.setReadOnly(row.readOnly);
        field.setBackColor(row.background);
        field.showText(row.text);
        bind(field.textChange, field, row.textChange);
        bind(field.selChange, field, row.selChange);
    }

    void operator()(const SliderRow& row) {
        auto& slider = place(new Slider, row);
        // The range goes first because Qt keeps a slider's value within it. With Qt's default
        // range of 0 to 99, a value of 150 given earlier would end up as 99.
        slider.setRange(row.minimum, row.maximum);
        slider.setValue(row.value);
        slider.setPageStep(row.pageStep);
        slider.setTickPosition(row.ticks ? QSlider::TicksAbove : QSlider::NoTicks);
        bind(slider.valueChange, slider, row.valueChanged);
        bind(slider.mouseMove, slider, row.mouseMove);
        bindOpen(slider, row.open);
    }

    void operator()(const PopupMenuRow& row) {
        auto& popup = place(new PopupMenu, row);
        bind(popup.change, popup, row.change);
        bindOpen(popup, row.open);
    }

    void operator()(const ListboxRow& row) { bindOpen(place(new Listbox(row.style), row), row.open); }

    void operator()(const ProgressBarRow& row) { place(new ProgressBar, row).setMaximum(row.maximum); }

    void operator()(const TabPanelRow& row) {
        auto& panel = place(new TabPanel(row.style), row);
        // A null caption is skipped and doesn't end the loop, so a caption after it still gets its
        // page.
        for (const char* caption : row.pages) {
            if (caption != nullptr) {
                panel.addPage(caption);
            }
        }
    }

    void operator()(const CanvasRow& row) {
        auto& canvas = place(new Canvas, row);
        // Qt::TabFocus lets the Tab key reach the canvas, while a mouse click doesn't move the
        // focus to it.
        canvas.setFocusPolicy(row.acceptsFocus ? Qt::TabFocus : Qt::NoFocus);
        canvas.setAccessibleName(row.accessibleName);
        if (row.backdrop != nullptr) {
            backdrops_.emplace_back(&canvas, row.backdrop);
        }
        bind(canvas.mouseDown, canvas, row.mouseDown);
        bind(canvas.paint, canvas, row.paint);
        bindOpen(canvas, row.open);
    }

    void operator()(const RectangleRow& row) {
        place(new Rectangle(row.topLeftEdge, row.bottomRightEdge), row).setColor(row.fill);
    }

    void operator()(const RoundRectangleRow& row) {
        auto& group = place(new RoundRectangle(row.border, row.cornerOval), row);
        group.setColor(row.fill);
        bind(group.mouseDown, group, row.mouseDown);
    }

    void operator()(const OvalRow& row) { place(new Oval, row).setColor(row.fill); }

    // Taken by value, because the box is worked out here from the line's ends and width before
    // place uses it; the row in the table stays as it was.
    void operator()(LineRow row) {
        row.at.box = Line::boxOf(row.ends, row.lineWidth);
        place(new Line, row).setColor(row.lineColour);
    }

    // Timers and the serial port go through addComponent with a name, without the position and the
    // enabled and visible state that place applies.
    void operator()(const TimerRow& row) {
        auto* timer = new Timer(window_.services().clock, row.period);
        window_.addComponent(timer, row.name);
        timer->setMode(row.mode);
        bind(timer->action, *timer, row.action);
    }

    void operator()(const SerialRow& row) {
        auto* serial = new Serial(window_.services().serial, row.baud);
        window_.addComponent(serial, row.name);
        bind(serial->error(), *serial, row.error);
        bind(serial->dataAvailable(), *serial, row.dataAvailable);
    }

private:
    template <class Control, class Row>
    Control& place(Control* control, const Row& row) {
        window_.addControl(control, row.at);
        control->setEnabled(row.state.enabled);
        if (!row.state.visible) {
            control->hide();
        }
        return *control;
    }

    template <class Result, class Control, class... Args>
    void bind(Event<Result(Args...)>& event, Control& control,
              Result (WinHoofd::*handler)(Control&, Args...)) {
        if (handler != nullptr) {
            // Captures the window and not this, since the Builder is gone once CreateControls
            // returns and events come later. Window and control are held by reference, so both
            // must outlive the event.
            event.bind([&window = window_, &control, handler](Args... args) {
                return (window.*handler)(control, args...);
            });
        }
    }

    template <class Control>
    void bindOpen(Control& control, Handler<Control> handler) {
        // Tested here as well as in bind, because addOpenEvent would otherwise be called for a
        // control without an open handler.
        if (handler != nullptr) {
            bind(window_.addOpenEvent(), control, handler);
        }
    }

    WinHoofd& window_;
    std::vector<std::pair<Canvas*, QImage (Pictures::*)()>> backdrops_;
};

} // namespace

// The map puts the rows of all regions in order of number, so that walking upwards makes each
// parent before its children. Of two rows with the same number the last one met is kept, and a
// number missing between 1 and 189 makes rows.at throw std::out_of_range. The map points at the
// rows themselves, which must outlive the loop's copy of each Region.
void WinHoofd::CreateControls() {
    std::map<int, const ControlRow*> rows;
    for (const Region region : regions::all()) {
        for (const ControlRow& row : region) {
            rows[std::visit([](const auto& described) { return described.number; }, row)] = &row;
        }
    }
    Builder builder(*this);
    for (const Step step : constructionSteps) {
        for (int number = step.first; number <= step.last; ++number) {
            std::visit(builder, *rows.at(number));
        }
    }
    builder.giveBackdrops();
}

} // namespace vek
