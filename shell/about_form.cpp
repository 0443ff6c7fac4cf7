/*
 * Builds the About dialog in code. A stretched sky picture fills the client area, and centred text
 * labels sit over it at twip positions converted to pixels. Dark plaques are painted into the
 * picture behind the lower lines. The link label opens the home page and reports a failure in a
 * message box, and the default OK button unloads the dialog. One instance is kept in a
 * function-local static.
 */
#include "shell/about_form.h"

#include <QPainter>
#include <QWidget>

#include "core/settings.h"
#include "platform/browser.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "platform/picturebox.h"
#include "platform/pointers.h"
#include "shell/icons.h"

namespace shell {
namespace {

using platform::TwipsToPixels;

// A label that takes the size of its text, centred on its given box.
platform::Label* AutoLabel(QWidget* parent, int xTwips, int yTwips, const std::string& text,
                           platform::Color colour, double points, bool underline = false) {
  platform::LabelStyle style;
  style.font = {"Times New Roman", points, true, false, underline};
  style.fore = colour;
  style.align = Qt::AlignCenter;
  style.wordWrap = false;
  // The width is the measured text plus 4 pixels so the centred line is not clipped, and the
  // height is one line of the font, so the label never wraps.
  const int w = platform::TextWidth(style.font, text) + 4;
  const int h = platform::TextHeight(style.font);
  return platform::MakeLabel(parent, TwipsToPixels(xTwips), TwipsToPixels(yTwips), w, h, text, style);
}

// A dark, slightly see-through plaque with rounded corners around `r`.
void Plaque(platform::PictureBox* box, const QRect& r) {
  QPainter painter(&box->Picture().Image());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x10, 0x10, 0x70, 215));
  // The rectangle grows by 10 pixels left and right and 4 up and down, and it is drawn into the
  // picture's image rather than onto the screen.
  painter.drawRoundedRect(QRectF(r.adjusted(-10, -4, 10, 4)), 8, 8);
}

}  // namespace

AboutForm::AboutForm() : Form("AboutForm", platform::WindowStyle::Dialog) {}

AboutForm& TheAboutForm() {
  static AboutForm form;
  return form;
}

void AboutForm::Form_Load() {
  SetCaption("About Zellora");
  SetBackColor(0xC00000);
  Window()->setWindowIcon(WindowIcon());
  SetWindowSize(TwipsToPixels(6825), TwipsToPixels(5625));
  // The picture is created before the labels, so as an earlier sibling it lies beneath all of
  // them.
  auto* image1 = new platform::PictureBox(Client(), 0, 0, ScaleWidth(), ScaleHeight());
  image1->LoadStretched(platform::AppPath("\\images\\skyback.jpg"));
  // The black copy is made first, so it lies beneath the coloured one, which sits 60 twips right
  // and 45 down, giving the title a shadow.
  AutoLabel(Client(), 1380, 225, "Zellora", platform::kBlack, 36);
  AutoLabel(Client(), 1440, 270, "Zellora", 0x00FFFF, 36);
  platform::Label* visit =
      AutoLabel(Client(), 1275, 3360, "For other great educational products, visit:", platform::kWhite, 12);
  label2_ = AutoLabel(Client(), 1725, 3720, core::kHomePageAddress, platform::kWhite, 15.75, true);
  platform::Label* version = AutoLabel(Client(), 240, 5160, "Version 1.11", 0xC0FFFF, 12);
  // The light lines low on the dialog stand over pale sky and clouds: each
  // block gets a dark blue plaque behind it.
  Plaque(image1, visit->geometry() | label2_->geometry());
  Plaque(image1, version->geometry());
  // The plaques only changed the image, so the picture is refreshed to show them.
  image1->Refresh();
  label2_->setCursor(platform::HandPointer());
  label2_->onClick = [this] { Label2_Click(); };
  SetDefaultButton(platform::MakeButton(Client(), TwipsToPixels(2685), TwipsToPixels(4320),
                                        TwipsToPixels(1455), TwipsToPixels(375), "OK",
                                        [this] { Unload(); },
                                        platform::FontSpec{"Times New Roman", 12, true}));
}

void AboutForm::Label2_Click() {
  // A failure to open the address is the only case reported; other results are taken as success.
  if (platform::OpenDocument(core::kHomePageAddress) == platform::kOpenFailed)
    platform::MsgBox("Unable to connect to web site.");
}

}  // namespace shell
