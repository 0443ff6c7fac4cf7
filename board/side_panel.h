#pragma once
// What the two play screens share of their window: the form's own image
// under everything, and the side panel at the right edge, black, kPanelWidth
// wide over the whole height, with the level's title, "Restart" and "Quit".
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/color.h"
#include "platform/controls.h"
#include "platform/picturebox.h"

namespace board {

struct SidePanel {
  QWidget* frame = nullptr;            // Frame1
  platform::Label* title = nullptr;    // Label1, the level's title
  platform::Label* restart = nullptr;  // Label2, "Restart"
  platform::Label* quit = nullptr;     // Label3, "Quit"
};

// The form's persistent image over the whole inner area, below every
// control; the mouse reaches the form through it.
platform::PictureBox* MakeFormPicture(QWidget* client, int innerWidth, int innerHeight);

// The panel, flush right. A click or a mouse move over it belongs to its
// controls, never to the window behind: the puzzle screen's cleared banner
// does not end on a click there, and the paddle does not follow the mouse
// onto it.
SidePanel MakeSidePanel(QWidget* client, int innerWidth, int innerHeight,
                        std::function<void()> onRestart, std::function<void()> onQuit);

// A label of the panel: Times New Roman bold, centred, wrapped.
platform::LabelStyle PanelStyle(double points, platform::Color fore,
                                std::optional<platform::Color> back);

}  // namespace board
