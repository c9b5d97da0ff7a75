object Form2: TForm2
  Left = 345
  Top = 177
  Width = 330
  Height = 180
  Caption = 'Об авторе'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  object Label1: TLabel
    Left = 5
    Top = 8
    Width = 316
    Height = 30
    Caption = 'Это самая первая программа,'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clWindowText
    Font.Height = -21
    Font.Name = 'Comic Sans MS'
    Font.Style = [fsBold]
  end
  object Label2: TLabel
    Left = 5
    Top = 40
    Width = 304
    Height = 30
    Caption = '  написанная мной на Ворлис'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clWindowText
    Font.Height = -21
    Font.Name = 'Comic Sans MS'
    Font.Style = [fsBold]
  end
  object Label3: TLabel
    Left = 24
    Top = 88
    Width = 277
    Height = 23
    Caption = 'Автор программы - Тарвел'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clGreen
    Font.Height = -16
    Font.Name = 'Comic Sans MS'
    Font.Style = []
  end
  object Label4: TLabel
    Left = 72
    Top = 120
    Width = 189
    Height = 23
    Caption = 'tarvel.example'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clGreen
    Font.Height = -16
    Font.Name = 'Comic Sans MS'
    Font.Style = []
  end
end
