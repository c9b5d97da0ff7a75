object Form: TAnyForm
  Width = 544
  Height = 356
  Top = 2147483647
end
