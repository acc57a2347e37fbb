// The logic of one instruction dialog: it edits one row of the command
// list, its command and its delay. Opening fills the dialog's fields from
// the row; OK reads them back and, when they are valid, changes the row in
// one edit of the list. A number that cannot be read, or an edit that
// does not fit the capacity, leaves the row, command and delay, as it was
// and keeps the dialog open with a message saying why. Every dialog has
// the delay field; each kind of command adds its own fields (one derived
// class per dialog template).
#pragma once

#include <optional>
#include <string>

#include "editions/TextId.h"
#include "editor/InstructionView.h"
#include "macro/SkinLVCmdList.h"

class CInstructionEdit {
 public:
  static constexpr int kNumberLength = 9;
  static constexpr int kLineLength = 19;

  CInstructionEdit(CSkinLVCmdList& list, int row) : list_(&list), row_(row) {}
  virtual ~CInstructionEdit() = default;
  CInstructionEdit(const CInstructionEdit&) = delete;
  CInstructionEdit& operator=(const CInstructionEdit&) = delete;

  // The dialog template this edit runs in.
  virtual int TemplateId() const = 0;

  void Open(InstructionView& view);
  // The OK button: nothing when the dialog may close (the row changed, or
  // stayed as it was where a list had no choice); otherwise the message to
  // show while the dialog stays open.
  std::optional<std::wstring> Ok(const InstructionView& view);
  // The cancel button: the row stays as it was.
  virtual void Cancel() {}
  // The user chose another entry of list `id`.
  virtual void OnChoice(InstructionView& view, int id);

  // The delay count the delay field asks for: ⌈value / tick⌉, at least 1;
  // 0 when the field reads 0 (or no number), which keeps the row's delay.
  static int DelayCount(const std::wstring& text, int tickMs);

 protected:
  using RowEdit = CSkinLVCmdList::RowEdit;

  virtual void OpenFields(InstructionView& view) = 0;
  // Applies the fields with the new delay count (0: keep the delay).
  virtual void Finish(const InstructionView& view, int delay) = 0;

  // The row edit, when the fields gave one, with the new delay; one that
  // does not fit the capacity is refused whole.
  void Edit(std::optional<RowEdit> edit, int delay);
  // Only the delay (0: keep it); refused when it does not fit.
  void EditDelay(int delay);

  // Number field `id` read within min..max; nothing, refusing OK with a
  // message that names the field (`name`) and the range, otherwise.
  std::optional<long long> ReadField(const InstructionView& view, int id, TextId name,
                                     long long min, long long max);
  // A jump's line field: the row it asks for (see jump_line::RowOf).
  std::optional<int> ReadLine(const InstructionView& view, int id);
  // Refuses OK with the edition's text `message`.
  void Refuse(TextId message);

  const CommandRow& Row() const { return list_->Row(row_); }
  int RowIndex() const { return row_; }
  CSkinLVCmdList& List() const { return *list_; }

 private:
  // The first reason OK found to keep the dialog open.
  void SetRefusal(std::wstring message);
  void RefuseNoRoom();

  CSkinLVCmdList* list_;
  int row_;
  std::optional<std::wstring> refusal_;
};
