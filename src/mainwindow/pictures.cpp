/*
 * Reads the listed pictures on a second thread and hands them over at the first request, after
 * which they come from a map in memory.
 */
#include "mainwindow/pictures.h"

namespace vek {
namespace {

// Must match the names that the methods in pictures.h ask for: one that differs is read only at
// its first use, on the caller's thread.
const char* const fileNames[] = {"Quorvane mail.jpg", "nederlandse vlag.png", "duitse vlag.jpg",
                                 "engelse vlag.png"};

} // namespace

// `folder_` is declared before `reading_`, so it is set by the time the lambda copies it. The
// thread works on that copy and its own map, and so shares no member with the window's thread.
Pictures::Pictures(const QString& resourcesFolder)
    : folder_(resourcesFolder), reading_(std::async(std::launch::async, [folder = folder_] {
          QHash<QString, QImage> pictures;
          for (const char* name : fileNames) {
              pictures[name].load(folder.filePath(name));
          }
          return pictures;
      })) {}

QImage Pictures::load(const QString& fileName) {
    // True only at the first call: get() waits for the thread to finish, moves the map out and
    // leaves the future invalid, so later calls skip this.
    if (reading_.valid()) {
        loaded_ = reading_.get();
    }
    // An unknown name gets a null image here, which the next step then tries to read from disk.
    QImage& picture = loaded_[fileName];
    if (picture.isNull()) {
        picture.load(folder_.filePath(fileName));
    }
    return picture;
}

} // namespace vek
