object Form: TAnyForm
  Left = -2147483648
end
