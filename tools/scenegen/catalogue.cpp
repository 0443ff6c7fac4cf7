/*
 * Concatenates the frame, backdrop and story picture lists, in that order, into one vector.
 */
#include "tools/scenegen/catalogue.h"

namespace scenegen {

std::vector<Picture> AllPictures() {
  std::vector<Picture> all;
  for (auto part : {FramePictures, BackdropPictures, StoryPictures})
    for (Picture& picture : part()) all.push_back(std::move(picture));
  return all;
}

}  // namespace scenegen
