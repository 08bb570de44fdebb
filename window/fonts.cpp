// The fonts of the window's controls and the installed faces that stand in for theirs.
#include "window/fonts.h"

#include <QString>
#include <QStringList>

namespace fonts {

namespace {

QString face() { return QString::fromUtf8(layout::kFace.data(), static_cast<qsizetype>(layout::kFace.size())); }

}  // namespace

void installSubstitutes() {
  if (!QFont::substitutes(face()).isEmpty()) return;
  QFont::insertSubstitutions(
      face(), {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "VL PGothic", "TakaoPGothic"});
}

QFont fontFor(const layout::Font& font) {
  QFont f(face());
  f.setPointSizeF(font.points);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return f;
}

}  // namespace fonts
