#pragma once
// Result files in the user's Documents folder, written with Qt.
#include <QByteArray>
#include <QString>

#include "calc/common/services.h"

namespace vk {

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

  // Characters the encoding cannot represent are written as "?": the file
  // stays readable and the same length in characters, and the loss is
  // visible instead of producing bytes that decode as something else.
  void write(const std::string& fileName, const LineSource& next, bool finalLineEnd) override;

 private:
  QString folder_;
  QByteArray encoding_;
};

}  // namespace vk
