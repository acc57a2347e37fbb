// Content window of a skinned dialog: everything painted pure green is
// see-through, so only its controls show over the background window.
#pragma once

#include "skin/BaseDialog.h"
#include "skin/GdiObject.h"
#include "skin/TemplateLayout.h"

class CSkinFrameDlg : public CBaseDialog {
 public:
  static constexpr COLORREF kKeyColour = RGB(0, 255, 0);

  CSkinFrameDlg(int templateId, int pictureId) : CBaseDialog(templateId), pictureId_(pictureId) {}

  // Moves to the top-left corner of the background window it sits on.
  void FollowTo(POINT topLeft);
  // Leaves its top `height` pixels to the window below, whatever shape
  // it takes later: the background window's drag strip and title buttons.
  void LeaveTopTo(int height);
  // Takes `shape` (window coordinates) less the strip left to the window
  // below; nothing when `shape` is empty.
  void SetShape(CRegion shape);

 protected:
  BOOL OnInitDialog() override;
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int pictureId_;
  int leftTop_ = 0;
  CBrush green_{CreateSolidBrush(kKeyColour)};
  CTemplateLayout layout_;
};
