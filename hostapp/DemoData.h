#pragma once

#include <QString>

// Creates a new host database file with the host's objects and the demo data
// set: companies, languages, users and rights, workstation settings, GRF
// packages, a small product catalogue that label queries read, and label
// layouts with real data queries and ZPL for the three resolutions.
// Throws Failure when the file exists or a statement fails.
void createDemoDatabase(const QString &file, const QString &rolePassword);
