#pragma once

#include <QDir>
#include <QHash>
#include <QImage>

#include <future>

namespace vek {

// Decoding takes a while, so the pictures are read on a thread of their own from the moment that the
// window is made, while its controls are built, and kept. One that can't be read is null, and is tried
// again at its next use.
class Pictures {
public:
    explicit Pictures(const QString& resourcesFolder);

    QImage Quorvanemail() { return load("Quorvane mail.jpg"); }
    QImage nederlandsevlag() { return load("nederlandse vlag.png"); }
    QImage duitsevlag() { return load("duitse vlag.jpg"); }
    QImage engelsevlag() { return load("engelse vlag.png"); }

private:
    QImage load(const QString& fileName);

    QDir folder_;
    std::future<QHash<QString, QImage>> reading_;
    QHash<QString, QImage> loaded_;
};

} // namespace vek
