// Firmware files for tests: written byte for byte into a temporary folder that goes away
// with the object.
#pragma once

#include <QTemporaryDir>
#include <fstream>
#include <string>

namespace mq::test {

class TempFiles {
  public:
    // Writes `bytes` exactly (no line-end translation) and returns the full name.
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        return path;
    }
    std::string folder() const { return dir_.path().toStdString(); }

  private:
    QTemporaryDir dir_;
};

}  // namespace mq::test
