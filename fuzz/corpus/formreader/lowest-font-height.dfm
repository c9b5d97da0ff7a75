object Form: TAnyForm
  Font.Height = -2147483648
end
