#include "mainwindow/pictures.h"

namespace vek {

QImage Pictures::load(const QString& fileName) {
    QImage& picture = loaded_[fileName];
    if (picture.isNull()) {
        picture.load(folder_.filePath(fileName));
    }
    return picture;
}

} // namespace vek
