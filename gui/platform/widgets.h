#pragma once
// The Qt widgets the platform builds for windows that Qt has no ready
// widget for: top-level windows and windows that draw themselves, static
// controls, and the help window.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "gui/platform/state.h"

class QStyle;
class QTextBrowser;

namespace rirezi::platform {

// Dialogs, frames, frame clients and other windows of programs' own classes.
// Keeps the children of a window at their distance from its lower edge when
// the window's height changes, and lays out a frame's menu bar and client.
class WindowWidget : public QWidget {
  public:
    WindowWidget(Platform::State& s, Hwnd hwnd, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Platform::State& s;
    Hwnd hwnd;
};

// Static text, group box, image or rectangle, drawn as the window's style
// says. A QLabel that never draws its own text: it holds the text for
// screen readers, as Qt's accessibility reads a label, and can stand for
// the control it labels (accessibility.cpp).
class StaticWidget : public QLabel {
  public:
    StaticWidget(Platform::State& s, Hwnd hwnd, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintText(QPainter& painter, const WindowRecord& r);
    void paintGroupBox(QPainter& painter, const WindowRecord& r);

    Platform::State& s;
    Hwnd hwnd;
};

// A push button that marks the pointer over it with a frame and a press
// with a sunken inset, both in its own palette's colours: on the dark key
// colours of the templates the style's own shading of these states hardly
// shows. A disabled one is drawn faint: its frame and face half into the
// window behind, its text in the palette's disabled colour.
class PushButton : public QPushButton {
  public:
    explicit PushButton(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A help instance's window: one page of a help library at a time. The
// page view is built when help is first asked for, not as the program
// starts: most runs never show help.
class HelpWindow : public QWidget {
  public:
    explicit HelpWindow(const QString& title);
    QTextBrowser* browser();

  private:
    QTextBrowser* view = nullptr;
};

// The platform's style: Fusion, which draws controls in the colours of
// their palettes, so the presentation parameters of the templates show as
// given. The toolbar extension arrows that every menu bar asks for as it is
// built are loaded when first drawn: loading them reads image files, and
// that loads every image-format plugin as the first window is being built.
QStyle* createPlatformStyle();

// Shifts the children of a container after its height changed, and places
// the menu bar and the client of a frame.
void relayout(Platform::State& s, WindowRecord& r);

} // namespace rirezi::platform
