#include "ceremony/story_form.h"

#include "ceremony/end_animation.h"
#include "core/audio.h"
#include "core/shared_state.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/picturebox.h"
#include "platform/screens.h"

namespace ceremony {
namespace {

// The picture of each page; a page past the end of its table keeps the
// picture of the page before it.
constexpr const char* kIntroPictures[] = {
    "\\images\\story1.jpg",  "\\images\\story2.jpg",  "\\images\\wizard1.jpg",
    "\\images\\wizard2.jpg", "\\images\\pimkin1.jpg", "\\images\\wizard2.jpg",
    "\\images\\pimkin1.jpg", "\\images\\wizard2.jpg", "\\images\\pimkin2.jpg",
    "\\images\\wizard1.jpg", "\\images\\book.jpg",    "\\images\\wizard1.jpg",
    "\\images\\pimkin2.jpg", "\\images\\wizard1.jpg", "\\images\\pimkin2.jpg",
    "\\images\\pimkindoor.jpg"};
constexpr const char* kEndPictures[] = {"\\images\\endstory1.jpg", "\\images\\wandhand.jpg",
                                        "\\images\\wizard3.jpg", "\\images\\wandhand2.jpg",
                                        "\\images\\endstory2.jpg"};

constexpr char kStoryTune[] = "\\sounds\\endmusic.mid";
constexpr int kPictureSlotTwips = 3975;

using platform::TwipsToPixels;

}  // namespace

StoryForm::StoryForm() : Form("StoryForm", platform::WindowStyle::FullScreen) {}

StoryForm& TheStoryForm() {
  static StoryForm form;
  return form;
}

void StoryForm::Form_Load() {
  SetCaption("The Story...");
  SetBackColor(platform::kBlack);
  const int w = ScaleWidth() * 15, h = ScaleHeight() * 15;

  platform::LabelStyle text;
  text.font = {"Times New Roman", 20.25, true, true};
  text.fore = platform::kWhite;
  text.align = Qt::AlignLeft | Qt::AlignTop;
  text.wordWrap = true;
  label1_ = platform::MakeLabel(Client(), TwipsToPixels(240), TwipsToPixels(480),
                                TwipsToPixels(w - 480), TwipsToPixels(2775), "", text);

  platform::MakeButton(Client(), TwipsToPixels(w - 4590), TwipsToPixels(h - 1230), TwipsToPixels(2295),
                       TwipsToPixels(615), "Continue>",
                       [this] { Command1_Click(); }, platform::FontSpec{"Times New Roman", 14.25, true});

  imageLeft_ = TwipsToPixels((w - kPictureSlotTwips) / 2);
  imageTop_ = TwipsToPixels(3255);
  image1_ = new platform::PictureBox(Client(), imageLeft_, imageTop_, 1, 1);
  image1_->lower();  // a picture as large as the screen leaves "Continue>" over it
  image1_->hide();
  pictureShown_.clear();

  data_.Clear();
  Show();

  if (core::GameWon) {
    for (const std::string& line : platform::ReadAllLines(platform::AppPath("\\resource\\endgame.txt")))
      data_.AddItem(line);
    pageNumber_ = 1;
    ShowEndStoryPage();
  } else {
    for (const std::string& line : platform::ReadAllLines(platform::AppPath("\\resource\\story.txt")))
      data_.AddItem(line);
    pageNumber_ = 1;
    if (core::MusicOn) StartStoryTune();
    ShowStoryPage();
  }
}

void StoryForm::StartStoryTune() {
  core::StopMusic();
  core::PlayMusic(kStoryTune);
}

void StoryForm::ShowPage(const char* const* pictures, int pictureCount) {
  platform::SetLabelText(label1_, data_.List(pageNumber_ - 1));
  if (pageNumber_ > pictureCount) return;  // keeps the picture it shows
  pictureShown_ = pictures[pageNumber_ - 1];
  const platform::Surface pic = platform::LoadPicture(platform::AppPath(pictureShown_));
  // Every picture shows at its own size from the same top-left corner.
  image1_->Place(imageLeft_, imageTop_, pic.Width(), pic.Height());
  image1_->Picture() = pic;
  image1_->show();
  image1_->Refresh();
}

void StoryForm::ShowStoryPage() {
  ShowPage(kIntroPictures, static_cast<int>(std::size(kIntroPictures)));
}

void StoryForm::ShowEndStoryPage() {
  ShowPage(kEndPictures, static_cast<int>(std::size(kEndPictures)));
  if (pageNumber_ == 1 && core::MusicOn) StartStoryTune();
}

void StoryForm::Command1_Click() {
  ++pageNumber_;
  if (pageNumber_ <= data_.ListCount()) {
    if (core::GameWon)
      ShowEndStoryPage();
    else
      ShowStoryPage();
    return;
  }
  if (core::GameWon) {
    // A won game goes on to the hero parade, however the player's game
    // began; the story tune plays on under it.
    TheEndAnimation().Show();
  } else if (core::NewGameStarted) {
    core::StopMusic();
    platform::Screen(platform::screen::kChooseTower).Show();
  } else {
    core::StopMusic();
    platform::Screen(platform::screen::kTitle).Show();
    // The title has opened its own tune by now; let it play.
    keepTune_ = true;
  }
  Unload();
  keepTune_ = false;
}

void StoryForm::Form_Unload() {
  if (!core::GameWon && !keepTune_) core::StopMusic();
}

}  // namespace ceremony
