{ The real-mode Dos unit as far as glyphconv's Pascal unit uses it (Turbo Pascal's
  Registers record and Intr), so that its real-mode branch is compiled too. }
unit dos;

interface

type
  Registers = record
    case Integer of
      0: (ax, bx, cx, dx, bp, si, di, ds, es, flags: Word);
      1: (al, ah, bl, bh, cl, ch, dl, dh: Byte);
  end;

procedure Intr(intno: Byte; var regs: Registers);

implementation

procedure Intr(intno: Byte; var regs: Registers);
begin
  WriteLn('Intr ', intno, ' AX=', regs.ax, ' BX=', regs.bx, ' CX=', regs.cx);
end;

end.
