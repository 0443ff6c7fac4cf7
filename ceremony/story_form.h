#pragma once
// The story screen: tells the intro story, or the end story once the game
// is won, one page at a time above its picture.
#include "platform/form.h"
#include <string>

#include "platform/stringlist.h"

class QLabel;

namespace platform {
class Label;
class PictureBox;
}  // namespace platform

namespace ceremony {

class StoryForm : public platform::Form {
 public:
  StoryForm();
  int PageNumber() const { return pageNumber_; }
  platform::Label* Text() const { return label1_; }
  platform::PictureBox* Picture() const { return image1_; }
  const std::string& PictureShown() const { return pictureShown_; }
  void Command1_Click();  // Continue>

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void ShowStoryPage();
  void ShowEndStoryPage();
  void ShowPage(const char* const* pictures, int pictureCount);
  void StartStoryTune();

  int pageNumber_ = 0;
  std::string pictureShown_;
  platform::StringList data_;
  platform::Label* label1_ = nullptr;
  platform::PictureBox* image1_ = nullptr;
  int imageLeft_ = 0, imageTop_ = 0;
  bool keepTune_ = false;  // leaving for the title, whose tune is open
};

StoryForm& TheStoryForm();

}  // namespace ceremony
