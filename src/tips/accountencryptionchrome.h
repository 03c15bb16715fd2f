#pragma once
// Window dressing shared by the login guide and the authorisation tip.

#include <QString>

class QDialog;
class QPushButton;
class VShadowBorder;

// Gives the dialog the shadow frame (darker when the host style asks for it) and makes it a
// frameless dialog window.
VShadowBorder *addAccountEncryptionShadow(QDialog *dialog);
// Flat, no focus, not auto-default, with the close icons by state; a null button is left alone.
void styleCloseButton(QPushButton *button);
// "QLabel {color: #424242; font-size:<size>px; font-family:'微软雅黑';}" with the size scaled.
QString accountEncryptionLabelStyle(int fontSize);
// The blue button of the login guide; without the radius for the authorisation tip.
QString accountEncryptionPrimaryButtonStyle(bool rounded);
// The white button of the login guide.
QString accountEncryptionCancelButtonStyle();
