#pragma once

#include <QDir>
#include <QHash>
#include <QImage>

namespace vek {

// Each picture is read on first use and kept. One that can't be read is null, and is tried again.
class Pictures {
public:
    explicit Pictures(const QString& resourcesFolder) : folder_(resourcesFolder) {}

    QImage Quorvanemail() { return load("Quorvane mail.jpg"); }
    QImage nederlandsevlag() { return load("nederlandse vlag.png"); }
    QImage duitsevlag() { return load("duitse vlag.jpg"); }
    QImage engelsevlag() { return load("engelse vlag.png"); }

private:
    QImage load(const QString& fileName);

    QDir folder_;
    QHash<QString, QImage> loaded_;
};

} // namespace vek
