#pragma once
// Result files in the user's Documents folder, written with Qt.
#include <QByteArray>
#include <QString>
#include <functional>

#include "calc/common/controls/services.h"

namespace vk {

// Why a file operation failed, in words a user can act on: the platform's
// error number `code` (errno) in Chinese where it says something the user
// can change (disk full, no permission, a read-only disk, a path that is
// missing or not a folder, a folder or a link in the way, a link loop),
// otherwise the platform's own text for it;
// `platformText` when there is no code. Never an empty text.
QString FileFailureReason(int code, const QString& platformText = {});

class QtDocumentStore final : public DocumentStore {
 public:
  // The user's Documents folder, in the locale's encoding.
  QtDocumentStore();
  // `folder`: where the files go; empty means the user's Documents folder.
  // `encoding`: a name Qt can encode to, such as "GBK" or "UTF-8"; empty
  // means the locale's encoding (UTF-8 on Linux). Throws std::invalid_argument
  // for a name Qt cannot encode to, so a bad choice fails at start-up rather
  // than at the first save.
  explicit QtDocumentStore(QString folder, QByteArray encoding = {});

  // The folder written to now (the Documents folder is looked up each time).
  QString folder() const;

  // For tests of saves that meet: `hook` runs inside every later save right
  // after its temporary file is made, with that file's path, before the save
  // does anything else with it. Empty: nothing runs.
  void setAfterTemporaryMade(std::function<void(const QString& temporary)> hook);

 protected:
  // Characters the encoding cannot represent are written as "?": the file
  // stays readable and the same length in characters, and the loss is
  // visible instead of producing bytes that decode as something else.
  void store(const std::string& fileName, const LineSource& next, bool finalLineEnd) override;

 private:
  QString folder_;
  QByteArray encoding_;
  std::function<void(const QString&)> afterTemporaryMade_;
};

}  // namespace vk
