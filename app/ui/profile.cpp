/*
 * Keeps the recent-files list as numbered keys in one INI file; loading and saving each open their
 * own QSettings on the same path, section and keys, so what one writes the other reads back.
 */
#include "app/ui/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "app/recent_files.h"

namespace zeb {

QString ProfileFilePath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return folder + "/zeb/ZEBcfg.ini";
}

std::vector<std::string> LoadRecentFiles() {
  QSettings profile(ProfileFilePath(), QSettings::IniFormat);
  std::vector<std::string> values;
  profile.beginGroup(kRecentFilesSection);
  // A missing key adds an empty string, so values has one entry per slot, in slot order.
  for (int i = 1; i <= kRecentFileCount; ++i)
    values.push_back(profile.value(QString::fromStdString(RecentFileKey(i)), QString()).toString().toStdString());
  profile.endGroup();
  return RecentFilesFromValues(values);
}

bool SaveRecentFiles(const std::vector<std::string>& list) {
  QDir().mkpath(QFileInfo(ProfileFilePath()).path());
  QSettings profile(ProfileFilePath(), QSettings::IniFormat);
  profile.beginGroup(kRecentFilesSection);
  const std::vector<std::string> values = RecentFilesToValues(list);
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const QString key = QString::fromStdString(RecentFileKey(i));
    // Removing the key of an empty slot keeps an older path from coming back on the next load.
    if (values[i - 1].empty())
      profile.remove(key);
    else
      profile.setValue(key, QString::fromStdString(values[i - 1]));
  }
  profile.endGroup();
  // QSettings delays its writes; sync forces them out so that status can report a failed one.
  profile.sync();
  return profile.status() == QSettings::NoError;
}

}  // namespace zeb
