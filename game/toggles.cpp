// The two display toggles: the answer overlays and the how-to text.
#include "game/form1.h"
#include "game/messages.h"

void Form1::command2Click() {
  const bool show = !Picture3[1].visible;
  for (PictureBox& overlay : Picture3) overlay.visible = show;
}

void Form1::command8Click() {
  if (Label11.visible) {
    Label11.visible = false;
    Command8.caption = message::kHowToShow;
  } else {
    Label11.visible = true;
    Command8.caption = message::kHowToHide;
  }
}
