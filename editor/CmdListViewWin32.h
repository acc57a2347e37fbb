// The command list's cells in the skinned list view of the script editor:
// report columns, rows with the command icons 660..673, the selection, and
// the skinned bar shown from seven rows on.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "macro/CmdListView.h"
#include "skin/SkinListCtrl.h"

class CCmdListViewWin32 : public CmdListView {
 public:
  static constexpr int kFirstIcon = 660;
  static constexpr int kIconCount = 14;

  CCmdListViewWin32() = default;
  ~CCmdListViewWin32() override;
  CCmdListViewWin32(const CCmdListViewWin32&) = delete;
  CCmdListViewWin32& operator=(const CCmdListViewWin32&) = delete;

  // Skins the list view `id` of `dialog` and gives it its styles and icons.
  // The icons stay this object's: the template shares its image lists.
  bool Attach(HWND dialog, int id);
  CSkinListCtrl& Control() { return list_; }

  void AddColumn(int column, const std::wstring& heading, int width) override;
  void InsertItem(int row, const std::wstring& itemText) override;
  void DeleteItem(int row) override;
  void DeleteAllItems() override;
  void SetCell(int row, int column, const std::wstring& text, int icon) override;
  void SetSelected(int row, bool selected) override;
  void FocusRow(int row) override;
  void ShowScrollBar(bool shown) override;

 private:
  HWND Window() const { return list_.Window(); }

  CSkinListCtrl list_;
  HIMAGELIST icons_ = nullptr;
  bool barShown_ = true;
};
