/*
 * Builds the widgets the play window shares: a full-size form picture at the bottom, and the black
 * side panel with title, Restart and Quit labels whose clicks run the callbacks passed in.
 */
#include "board/side_panel.h"

#include <QPalette>

#include "board/layout.h"

namespace board {

platform::PictureBox* MakeFormPicture(QWidget* client, int innerWidth, int innerHeight) {
  auto* picture = new platform::PictureBox(client, 0, 0, innerWidth, innerHeight);
  // Mouse events pass through to what lies beneath, and lower() puts the picture under its
  // siblings.
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  picture->lower();
  picture->show();
  return picture;
}

SidePanel MakeSidePanel(QWidget* client, int innerWidth, int innerHeight,
                        std::function<void()> onRestart, std::function<void()> onQuit) {
  SidePanel panel;
  panel.frame = new QWidget(client);
  // The panel takes the rightmost kPanelWidth pixels: with an inner width of 1024 it spans x 895
  // to 1023.
  panel.frame->setGeometry(innerWidth - kPanelWidth, 0, kPanelWidth, innerHeight);
  panel.frame->setAutoFillBackground(true);
  QPalette pal = panel.frame->palette();
  // Auto-fill paints the palette's Window colour, so the panel is solid black behind its labels.
  pal.setColor(QPalette::Window, Qt::black);
  panel.frame->setPalette(pal);
  panel.frame->setCursor(Qt::ArrowCursor);
  // Mouse events the panel's widgets leave unhandled stop here instead of reaching the client.
  panel.frame->setAttribute(Qt::WA_NoMousePropagation);
  panel.title = platform::MakeLabel(panel.frame, 8, 16, 113, 81, "",
                                    PanelStyle(9.75, platform::kBlack, 0xFFFF));
  // Label positions are fixed pixels and do not scale with innerHeight; Quit ends at y 537.
  panel.restart = platform::MakeLabel(panel.frame, 8, 456, 113, 33, "Restart",
                                      PanelStyle(20.25, platform::kBlack, 0x8080FF));
  // The callbacks are moved into the labels, leaving the parameters empty.
  panel.restart->onClick = std::move(onRestart);
  panel.quit = platform::MakeLabel(panel.frame, 8, 504, 113, 33, "Quit",
                                   PanelStyle(20.25, platform::kBlack, 0xFFC0C0));
  panel.quit->onClick = std::move(onQuit);
  panel.frame->show();
  return panel;
}

platform::LabelStyle PanelStyle(double points, platform::Color fore,
                                std::optional<platform::Color> back) {
  platform::LabelStyle style;
  style.font = platform::FontSpec{"Times New Roman", points, true};
  style.fore = fore;
  style.back = back;
  style.align = Qt::AlignHCenter | Qt::AlignTop;
  style.wordWrap = true;
  return style;
}

}  // namespace board
