object Form: TDeep
  object P1: TPanel
    object P2: TPanel
      object P3: TPanel
        object P4: TPanel
          object P5: TPanel
            object P6: TPanel
              object P7: TPanel
                object P8: TPanel
                  object P9: TPanel
                    object P10: TPanel
                      object P11: TPanel
                        object P12: TPanel
                          object P13: TPanel
                            object P14: TPanel
                              object P15: TPanel
                                object P16: TPanel
                                  object P17: TPanel
                                    object P18: TPanel
                                      object P19: TPanel
                                        object P20: TPanel
                                          object P21: TPanel
                                            object P22: TPanel
                                              object P23: TPanel
                                                object P24: TPanel
                                                  object P25: TPanel
                                                    object P26: TPanel
                                                      object P27: TPanel
                                                        object P28: TPanel
                                                          object P29: TPanel
                                                            object P30: TPanel
                                                              object P31: TPanel
                                                                object P32: TPanel
                                                                end
                                                              end
                                                            end
                                                          end
                                                        end
                                                      end
                                                    end
                                                  end
                                                end
                                              end
                                            end
                                          end
                                        end
                                      end
                                    end
                                  end
                                end
                              end
                            end
                          end
                        end
                      end
                    end
                  end
                end
              end
            end
          end
        end
      end
    end
  end
end
