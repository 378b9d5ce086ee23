#include "app/ui/launcher.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>

#include "app/launcher_paths.h"

namespace zeb {

std::filesystem::path ProgramFolder() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

LaunchResult RunProgramAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                               const std::filesystem::path& workingFolder, bool wait) {
  LaunchResult result;
  if (!program.is_absolute()) return result;
  QStringList args;
  for (const std::string& argument : arguments) args << QString::fromStdString(argument);

  QProcess process;
  process.setProgram(QString::fromStdString(program.string()));
  process.setArguments(args);
  process.setWorkingDirectory(QString::fromStdString(workingFolder.string()));

  if (!wait) {
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    result.ok = process.startDetached();
    return result;
  }

  process.setProcessChannelMode(QProcess::MergedChannels);
  QEventLoop loop;
  bool readFailed = false;
  QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                   [&process] { process.readAllStandardOutput(); });
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) {
      loop.quit();
    } else if (error == QProcess::ReadError && !readFailed) {
      readFailed = true;
      QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Error"),
                            QStringLiteral("Pipe read error, could not execute file"));
      loop.quit();
    }
  });

  process.start(QIODevice::ReadWrite);
  if (!process.waitForStarted(-1)) return result;
  process.closeWriteChannel();
  if (process.state() != QProcess::NotRunning) loop.exec();
  process.readAllStandardOutput();

  if (process.state() != QProcess::NotRunning) {
    // The wait ended on a read error: the exit status cannot be had.
    process.kill();
    process.waitForFinished(2000);
    return result;
  }
  if (process.exitStatus() == QProcess::NormalExit && process.error() != QProcess::FailedToStart) {
    result.ok = true;
    result.exitCode = process.exitCode();
  }
  return result;
}

bool RunAndWait(const std::string& programName, const std::filesystem::path& workingFolder, bool wait,
                const std::vector<std::string>& arguments) {
  const auto program = ProgramBesideMain(ProgramFolder(), programName);
  if (!program) return false;
  return RunProgramAndWait(*program, arguments, workingFolder, wait).ok;
}

}  // namespace zeb
