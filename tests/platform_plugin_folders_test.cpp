// Which code the game loads: nothing a player puts into the program folder
// (a plugin folder, a qt.conf or qt6.conf that points Qt at one) changes it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include "tests/platform_game_run.h"

namespace {

void CopyTree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (entry.isDir()) CopyTree(entry.filePath(), to + '/' + entry.fileName());
    else QFile::copy(entry.filePath(), to + '/' + entry.fileName());
  }
}

// Every case puts a probe into each plugin folder Qt knows (platforms,
// platformthemes, imageformats, iconengines, styles, ...), each under the
// names Qt asks for there (the platform's own among them); where a qt.conf
// names a folder, Qt's own plugins are copied there too, so the probes stand
// beside the real ones. A probe that is loaded leaves its mark and ends the
// game at once.
TEST(PluginFolders, NothingInTheProgramFolderChangesWhichPluginsLoad) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString game = dir.path();
  zltest::CopyGameTo(game);
  const QString marks = game + "/marks";

  struct Case {
    QString conf, text, plugins;  // the plugins folder the text points at
  };
  const Case cases[] = {
      {"", "", "."},  // straight beside the game, no configuration
      {"qt.conf", "[Paths]\nPlugins=plugins\n", "plugins"},
      {"qt6.conf", "[Paths]\nPlugins=plugins\n", "plugins"},
      {"qt.conf", "[Paths]\nPrefix=prefix\n", "prefix/plugins"},
      {"qt6.conf", "[Paths]\nPrefix=prefix\n", "prefix/plugins"},
      {"qt.conf", "[Paths]\nPrefix=" + game + "/prefix\nPlugins=own\n", "prefix/own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.conf + " " + c.text).toStdString());
    for (const char* name : {"qt.conf", "qt6.conf"}) QFile::remove(game + '/' + name);
    for (const char* name : {"plugins", "prefix", "marks"}) QDir(game + '/' + name).removeRecursively();
    for (const QString& folder : QDir(ZL_PLUGIN_PROBE_DIR).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      QDir(game + '/' + folder).removeRecursively();
    QDir().mkpath(marks);
    QFile::remove(game + "/zldata.dat");
    zltest::CopyFromBuilt("zldata.new", game);

    if (!c.conf.isEmpty()) {
      QFile conf(game + '/' + c.conf);
      ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
      conf.write(c.text.toUtf8());
      CopyTree(QLibraryInfo::path(QLibraryInfo::PluginsPath), game + '/' + c.plugins);
    }
    CopyTree(ZL_PLUGIN_PROBE_DIR, game + '/' + c.plugins);

    QProcessEnvironment env;
    env.insert("ZL_PROBE_MARK", marks);
    const zltest::GameStart start = zltest::StartGame(game, env);
    EXPECT_EQ(QDir(marks).entryList(QDir::Files), QStringList{}) << "probes that were loaded";
    EXPECT_TRUE(start.painted) << start.errors;
    EXPECT_NE(start.exitCode, 42);
  }
}

}  // namespace
