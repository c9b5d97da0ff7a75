object Form: TSample
  Caption = 'a'#1050'''b'
  Color = $00FF00
  Font.Style = [fsBold]
  PixelsPerInch = 96
  object Panel: TPanel
    Left = -5
    Visible = True
    object Box: TCheckBox
      Checked = False
      TabOrder = 2147483647
    end
  end
  object Menu: TMainMenu
    object Item: TMenuItem
      Caption = ''
      OnClick = ItemClick
    end
  end
end
