object Window: TAnyForm
  Left = 10
  Top = 10
  Width = 300
  Height = 200
  Caption = 'a'#1050'''b'
  Visible = True
  Color = clBtnFace
  Font.Charset = RUSSIAN_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  Menu = Bar
  PixelsPerInch = 96
  object Prompt: TLabel
    Left = 8
    Top = 8
    Caption = 'Name'
    Color = 12632256
    FocusControl = Entry
  end
  object Entry: TEdit
    Left = 60
    Top = 8
    Width = 120
    Text = 'text'
    TabOrder = 0
  end
  object Go: TButton
    Left = 190
    Top = 8
    Caption = 'Go'
    TabOrder = 1
    OnClick = GoClick
  end
  object Box: TPanel
    Left = 8
    Top = 40
    Width = 200
    Height = 100
    TabOrder = 2
    object Tick: TCheckBox
      Caption = ''
      Checked = False
      Visible = False
    end
  end
  object Bar: TMainMenu
    object Item: TMenuItem
      Caption = 'Item'
      OnClick = GoClick
    end
  end
end
