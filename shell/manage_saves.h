#pragma once
// The saved-games manager: ticks saved games and deletes them.
#include "platform/form.h"

class QListWidget;

namespace shell {

class ManageSaves : public platform::Form {
 public:
  ManageSaves();
  QListWidget* List1() const { return list1_; }
  void Command1_Click();  // Select All
  void Command2_Click();  // Unselect All
  void Command3_Click();  // Delete Checked Saves
  void Command4_Click();  // Exit

 protected:
  void Form_Load() override;

 private:
  void FillList();
  void TickAll(bool ticked);
  QListWidget* list1_ = nullptr;
};

ManageSaves& TheManageSaves();

}  // namespace shell
