/*
 * Builds a window's labels, image buttons, caption buttons and timers. Each is made and named
 * through CreateComponent under its owner, then given its place, parent and looks. An image button
 * finds its artwork folder by its own component name, while caption buttons share one common
 * folder.
 */
#include "console/FormDesign.h"

#include "platform/resource/PngPicture.h"

namespace vc::console::design {

using namespace vc::platform;

namespace {

// Each look is read when it is first drawn: the buttons of panels that start
// hidden, and looks not yet seen, cost the start nothing.
void SetButtonArtwork(TPNGButton* button, const QString& folder) {
  // The normal, hover and pressed looks come from the three files of the same folder.
  button->SetImageNormal(DeferredPicture::FromFile(folder + QStringLiteral("normal.png")));
  button->SetImageOver(DeferredPicture::FromFile(folder + QStringLiteral("hover.png")));
  button->SetImageDown(DeferredPicture::FromFile(folder + QStringLiteral("pressed.png")));
}

}  // namespace

TLabel* CreateLabel(TLabel*& field, const char* name, TComponent* owner, TWinControl* parent, QPoint place,
                    const UnicodeString& caption) {
  CreateComponent(field, name, owner);
  field->SetParent(parent);
  field->SetCaption(caption);
  // Transparent, so the parent's background shows around the text.
  field->SetTransparent(true);
  field->MoveTo(place.x(), place.y());
  return field;
}

TPNGButton* CreateImageButton(TPNGButton*& field, const char* name, TComponent* owner, TWinControl* parent,
                              QPoint place, const UnicodeString& hint) {
  CreateComponent(field, name, owner);
  // A button named "BSalvar" draws from ":/buttons/BSalvar/".
  const QString folder = QStringLiteral(":/buttons/%1/").arg(QString::fromLatin1(name));
  // The size is taken from normal.png now, so the button matches its face even though the looks
  // themselves are read later.
  const QSize face = PngSize(folder + QStringLiteral("normal.png"));
  // Bounds are set before the parent, in the same order as CreateControl.
  field->SetBounds(place.x(), place.y(), face.width(), face.height());
  field->SetParent(parent);
  SetButtonArtwork(field, folder);
  field->SetHint(hint);
  return field;
}

TPNGButton* CreateCaptionButton(TPNGButton*& field, const char* name, TComponent* owner, TWinControl* parent,
                                QPoint place, const UnicodeString& caption) {
  CreateComponent(field, name, owner);
  // Every caption button has the same fixed size, whatever its caption.
  field->SetBounds(place.x(), place.y(), 70, 28);
  field->SetParent(parent);
  SetButtonArtwork(field, QStringLiteral(":/buttons/caption/"));
  field->SetCaption(caption);
  field->Font()->SetColor(clWhite);
  return field;
}

TTimer* CreateTimer(TTimer*& field, const char* name, TComponent* owner, unsigned interval) {
  CreateComponent(field, name, owner);
  // Starts switched off, so nothing fires until the window enables it.
  field->SetEnabled(false);
  field->SetInterval(interval);
  return field;
}

}  // namespace vc::console::design
