#pragma once

// The frame drawing program's settings windows: the layer editor, its colour
// picker, the dimension settings and the scale settings. The export never
// reads them (its settings come from the drawing parameter file); the main
// window offers them. Their rules live in framesheet/settings_input.h.

#include <QDialog>

#include "framesheet/settings_input.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zeb {

// "Xác định màu sắc": eight colour squares; a click on one keeps its number
// (1..8 in the order red, yellow, green, gray, blue, fuchsia, white, black)
// and closes the window.
class TForm3 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);
  // The number of the square clicked last; 7 (white) before any click.
  int colourNumber() const { return colour_; }
  QPushButton* square(int number) const { return squares_[number - 1]; }

 private:
  int colour_ = 7;
  QPushButton* squares_[8];
};

// "Tham số chương trình": the layer editor. A list of layer lines, the
// selected layer's name (read only), its line type, its colour swatch with
// "..." to pick another colour, and "&Thay đổi" to write them back into the
// selected line; "&Đồng ý" and "Huỷ" close the window.
class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);
  // The colour picker that "..." shows (created after the editor).
  void setColourPicker(TForm3* colours) { colours_ = colours; }

  QListWidget* layerList() const { return list_; }
  QLineEdit* nameBox() const { return name_; }
  QComboBox* lineTypeBox() const { return lineType_; }
  QLabel* swatch() const { return swatch_; }
  QPushButton* colourButton() const { return pick_; }
  QPushButton* changeButton() const { return change_; }
  QPushButton* okButton() const { return ok_; }
  int colourNumber() const { return colour_; }
  // Whether the window was last closed with "&Đồng ý".
  bool accepted() const { return accepted_; }

  // Fills an empty list with the five default lines (its first showing).
  void fillDefaults();
  // Sets the current colour and paints the swatch with it.
  void setColour(int number);
  // Writes the name, line type and colour name into the selected line.
  void changeSelectedLine();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void lineSelected();

  TForm3* colours_ = nullptr;
  QListWidget* list_;
  QLineEdit* name_;
  QComboBox* lineType_;
  QLabel* swatch_;
  QPushButton* pick_;
  QPushButton* change_;
  QPushButton* ok_;
  int colour_ = 7;
  bool accepted_ = false;
};

// "Các thông số ghi kích thước": a sketch of a dimension and three fields,
// with OK and "Huỷ"; nothing is taken from it.
class Tts_kt : public QDialog {
  Q_OBJECT
 public:
  explicit Tts_kt(QWidget* parent = nullptr);
  QLineEdit* field(int k) const { return fields_[k]; }

 private:
  QLineEdit* fields_[3];
};

// "Các thông số ghi kích thước", centred on the screen: the frame scale, the
// section scale and the text height as three drop-down lists, the first
// choice of each selected on creation; "&Đồng ý" keeps the values.
class Tts_tile : public QDialog {
  Q_OBJECT
 public:
  explicit Tts_tile(QWidget* parent = nullptr);

  QComboBox* frameScaleBox() const { return boxes_[0]; }
  QComboBox* sectionScaleBox() const { return boxes_[1]; }
  QComboBox* textHeightBox() const { return boxes_[2]; }
  QPushButton* okButton() const { return ok_; }
  // The values kept by the last "&Đồng ý".
  const FrameScaleSettings& settings() const { return settings_; }

 private:
  QComboBox* boxes_[3];
  QPushButton* ok_;
  FrameScaleSettings settings_;
};

}  // namespace zeb
