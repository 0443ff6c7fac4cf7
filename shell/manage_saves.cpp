/*
 * Shows the saved games as checkable rows in a dialog and deletes the ticked ones. Form_Load
 * builds the controls and fills the list, and the two select buttons set the box on every row. The
 * delete button gathers the ticked names and asks for confirmation. It then removes each file that
 * core::ListedSavePath accepts and refills the list from the folder, so the rows show what remains
 * on disk.
 */
#include "shell/manage_saves.h"

#include <QListWidget>

#include "core/saved_game.h"
#include "platform/basic.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "shell/icons.h"

namespace shell {
namespace {
const platform::FontSpec kListFont{"Times New Roman", 14.25, true};
const platform::FontSpec kSmallFont{"Times New Roman", 12, true};
}  // namespace

ManageSaves::ManageSaves() : Form("ManageSaves", platform::WindowStyle::Dialog) {}

ManageSaves& TheManageSaves() {
  static ManageSaves form;
  return form;
}

void ManageSaves::Form_Load() {
  SetCaption("Manage Saved Games");
  SetBackColor(0x0000FF);
  Window()->setWindowIcon(WindowIcon());
  SetWindowSize(485, 478);
  list1_ = platform::MakeListBox(Client(), 16, 24, 449, 268, true, kListFont);
  platform::SetBackColor(list1_, 0x8080FF);
  platform::MakeButton(Client(), 16, 296, 137, 25, "Select All", [this] { Command1_Click(); }, kSmallFont);
  platform::MakeButton(Client(), 328, 296, 137, 25, "Unselect All", [this] { Command2_Click(); }, kSmallFont);
  platform::MakeButton(Client(), 146, 336, 193, 41, "Delete Checked Saves", [this] { Command3_Click(); }, kListFont);
  platform::MakeButton(Client(), 144, 416, 193, 41, "Exit", [this] { Command4_Click(); }, kListFont);
  FillList();
}

// Clearing first lets the list be rebuilt after a delete without doubling any rows. Each row's
// text is the file name exactly as listed, and Command3_Click hands that text back to
// core::ListedSavePath.
void ManageSaves::FillList() {
  list1_->clear();
  for (const std::string& file : core::ListSaveFiles()) {
    auto* item = new QListWidgetItem(platform::ToQt(file), list1_);
    // The flag gives the row a tick box, which starts unticked, so nothing is marked for deletion
    // until the player ticks it.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void ManageSaves::TickAll(bool ticked) {
  for (int i = 0; i < list1_->count(); ++i)
    list1_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void ManageSaves::Command1_Click() { TickAll(true); }
void ManageSaves::Command2_Click() { TickAll(false); }

void ManageSaves::Command3_Click() {
  std::vector<std::string> ticked;
  for (int i = 0; i < list1_->count(); ++i)
    if (list1_->item(i)->checkState() == Qt::Checked) ticked.push_back(platform::FromQt(list1_->item(i)->text()));
  // With nothing ticked the player is told so, and no confirmation is asked.
  if (ticked.empty()) {
    platform::MsgBox("You must select one or more files to delete...");
    return;
  }
  if (platform::MsgBox("Are you sure you want to delete the selected files?",
                       platform::MsgButtons::YesNo) != platform::vbYes)
    return;
  // Only plain save files directly in the folder are ever deleted; one that
  // has gone meanwhile, or cannot be deleted, simply stays off the new list
  // or on it.
  for (const std::string& file : ticked)
    if (const auto path = core::ListedSavePath(file)) platform::RemoveFile(*path);
  FillList();
}

void ManageSaves::Command4_Click() { Unload(); }

}  // namespace shell
