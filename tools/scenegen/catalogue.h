#pragma once
// Every picture that scenegen ships, by file name.
#include <QImage>
#include <QString>
#include <vector>

namespace scenegen {

struct Picture {
  QString name;  // file name inside the images folder, without ".jpg"
  QImage image;
  int quality = 95;
};

// Layout and frames: the play-screen back wall and gold frame, buttons,
// parchment, the star strip and the cleared banner with their masks.
std::vector<Picture> FramePictures();

// Full-screen backdrops: sky, title, end screen and the tower backgrounds.
std::vector<Picture> BackdropPictures();

// The story pages' pictures and the ceremony's hero portrait.
std::vector<Picture> StoryPictures();

// All of the above, in a fixed order.
std::vector<Picture> AllPictures();

}  // namespace scenegen
