#include "app/ui/launcher.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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

  // The program's output and error output go to one pipe of our own rather
  // than to the process object's channels, so that the wait lasts until every
  // writer has closed it: the program and any process it left behind holding
  // its output.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return result;
  const int readEnd = fds[0];
  const int writeEnd = fds[1];
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.setChildProcessModifier([writeEnd] {
    ::dup2(writeEnd, STDOUT_FILENO);
    ::dup2(writeEnd, STDERR_FILENO);
  });

  QEventLoop loop;
  bool outputClosed = false;
  bool ended = false;
  bool readFailed = false;
  auto maybeQuit = [&] {
    if ((outputClosed && ended) || readFailed) loop.quit();
  };
  QObject::connect(&process, &QProcess::finished, &loop, [&] {
    ended = true;
    maybeQuit();
  });
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) {
      ended = true;
      maybeQuit();
    }
  });

  process.start();
  ::close(writeEnd);
  ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) | O_NONBLOCK);

  QSocketNotifier notifier(readEnd, QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
    char piece[16];
    while (true) {
      const ssize_t n = ::read(readEnd, piece, sizeof piece);
      if (n > 0) continue;  // read and discarded
      if (n == 0) {
        outputClosed = true;
        notifier.setEnabled(false);
      } else if (errno == EINTR) {
        continue;
      } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
        notifier.setEnabled(false);
        readFailed = true;
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Error"),
                              QStringLiteral("Pipe read error, could not execute file"));
      }
      break;
    }
    maybeQuit();
  });

  if (process.state() == QProcess::NotRunning && process.error() == QProcess::FailedToStart) ended = true;
  if (!((outputClosed && ended) || readFailed)) loop.exec();
  notifier.setEnabled(false);
  ::close(readEnd);

  if (process.state() != QProcess::NotRunning) {
    // The wait ended on a read error before the program ended: its exit
    // status cannot be had, and it is not left running unwatched.
    process.kill();
    process.waitForFinished(2000);
    return result;
  }
  if (process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit) {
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
