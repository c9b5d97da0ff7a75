object Form: TAnyForm
  object Label1: TLabel
    Left = 2147483647
    Width = 2
  end
end
