object Form1: TForm1
  Left = 177
  Top = 134
  Width = 544
  Height = 356
  Caption = 'Кубрель'
  Color = clWhite
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  PixelsPerInch = 96
  object Label1: TLabel
    Left = 80
    Top = 3
    Width = 378
    Height = 38
    Caption = 'Я задумал число от 0 до 100.'
    Color = clWhite
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clPurple
    Font.Height = -27
    Font.Name = 'Comic Sans MS'
    Font.Style = []
  end
  object Label2: TLabel
    Left = 113
    Top = 43
    Width = 311
    Height = 38
    Caption = 'Попробуй отгадать его!'
    Color = clWhite
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clPurple
    Font.Height = -27
    Font.Name = 'Comic Sans MS'
    Font.Style = []
  end
  object Label3: TLabel
    Left = 91
    Top = 115
    Width = 114
    Height = 24
    Caption = 'Введи число'
    FocusControl = Edit1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
  end
  object Label4: TLabel
    Left = 56
    Top = 192
    Width = 10
    Height = 45
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clWindowText
    Font.Height = -32
    Font.Name = 'Comic Sans MS'
    Font.Style = []
  end
  object Label5: TLabel
    Left = 64
    Top = 272
    Width = 5
    Height = 24
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
  end
  object Label6: TLabel
    Left = 376
    Top = 272
    Width = 5
    Height = 24
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
  end
  object Edit1: TEdit
    Left = 211
    Top = 112
    Width = 129
    Height = 32
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 0
  end
  object Button1: TButton
    Left = 347
    Top = 112
    Width = 105
    Height = 33
    Caption = 'ОК'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 1
    OnClick = Button1Click
  end
  object Panel1: TPanel
    Left = 56
    Top = 48
    Width = 409
    Height = 209
    TabOrder = 2
    Visible = False
    object Button2: TButton
      Left = 136
      Top = 128
      Width = 137
      Height = 57
      Caption = 'OK'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -24
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      TabOrder = 0
      Visible = False
      OnClick = Button2Click
    end
  end
  object CheckBox1: TCheckBox
    Left = 80
    Top = 64
    Width = 377
    Height = 17
    Caption = 'Обновлять строку ввода после нажатия кнопки'
    Checked = True
    Color = clSilver
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 3
    Visible = False
  end
  object MainMenu1: TMainMenu
    object N1: TMenuItem
      Caption = 'Настройка'
      OnClick = N1Click
    end
    object N2: TMenuItem
      Caption = 'Об авторе'
      OnClick = N2Click
    end
  end
end
