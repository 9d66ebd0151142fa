#pragma once

#include <QStringList>

// The host program's commands. Each takes the arguments after its name, prints
// what it has to say and returns the process exit code.
int runModule(const QStringList &arguments);
int initDatabase(const QStringList &arguments);
int runSql(const QStringList &arguments);
