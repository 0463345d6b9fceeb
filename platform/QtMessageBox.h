#pragma once

#include "platform/core/MessageBox.h"

// The program's message box: a modal QMessageBox with caption "chess", the request's text, the
// warning icon and OK for an OK box, the question icon with Yes and No for a Yes/No box, owned
// by GetSafeOwner(), at least as wide as a title bar needs to show the caption whole beside the
// window manager's buttons. A Yes/No box is answered only by its buttons; Esc and the close box
// answer an OK box. The one instance lives as long as the program.
IMessageBoxPresenter& GetQtMessageBoxPresenter();
