#pragma once
// The headers that nearly every test program reads, parsed once for all of
// them: Qt's widgets and test library, GoogleTest and the standard library's
// most used parts.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
