/*
 * Builds the full picture list by calling the floor, corner, fixture, item and hero generators in
 * that order and moving each picture into one list.
 */
#include "tools/imagegen/catalogue.h"

#include "tools/imagegen/corners.h"
#include "tools/imagegen/floors.h"
#include "tools/imagegen/hero.h"
#include "tools/imagegen/objects.h"

namespace imagegen {

Pictures AllPictures() {
  Pictures all;
  for (Pictures part : {FloorPictures(), CornerPictures(), FixturePictures(), ItemPictures(), HeroPictures()}) {
    for (Picture& picture : part) all.push_back(std::move(picture));
  }
  return all;
}

}  // namespace imagegen
