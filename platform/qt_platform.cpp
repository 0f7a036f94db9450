/*
 * Builds the Qt dialog and document services as function-local statics and installs their
 * addresses as the platform services.
 */
#include "platform/qt_platform.h"

#include "platform/qt_dialogs.h"
#include "platform/qt_documents.h"

namespace vk {

void installQtPlatform() {
  // These statics outlive the call, so the pointers handed to installPlatform stay valid until
  // exit.
  static QtDialogService dialogs;
  static QtDocumentStore documents;
  Platform services;
  services.dialogs = &dialogs;
  services.documents = &documents;
  installPlatform(services);
}

}  // namespace vk
